#include "frontend/window/window_scale.hpp"

#include <algorithm>

namespace frontend::window {
namespace {

// Room for a title bar and the frame a window manager adds around the window.
constexpr int kFrameAllowance = 64;

// Weights are fixed-point fractions of this sum, so that a mean is a shift.
constexpr int kWeightBits = 12;
constexpr int kWeightSum = 1 << kWeightBits;

// The source pixels one target pixel covers along one axis, with their weights.
// In units where a source pixel is `to` long and a target pixel `from` long, target
// pixel d spans [d*from, (d+1)*from) and source pixel s spans [s*to, (s+1)*to); a
// weight is the overlap, scaled so that each target pixel's weights add up to
// kWeightSum (the largest takes the rounding remainder).
struct Taps {
  std::vector<int> start;   // per target pixel: index of its first entry in source/weight
  std::vector<int> source;  // source pixel of each entry
  std::vector<int> weight;
};

Taps make_taps(int from, int to) {
  Taps t;
  t.start.reserve(static_cast<std::size_t>(to) + 1);
  for (int d = 0; d < to; ++d) {
    const auto first = t.source.size();
    t.start.push_back(static_cast<int>(first));
    const long long lo = static_cast<long long>(d) * from;
    const long long hi = lo + from;
    int given = 0;
    std::size_t largest = first;
    for (long long s = lo / to; s * to < hi && s < from; ++s) {
      const long long overlap = std::min(hi, (s + 1) * to) - std::max(lo, s * to);
      if (overlap <= 0) continue;
      const int w = static_cast<int>(overlap * kWeightSum / from);
      if (t.source.size() == first || w > t.weight[largest]) largest = t.source.size();
      t.source.push_back(static_cast<int>(s));
      t.weight.push_back(w);
      given += w;
    }
    t.weight[largest] += kWeightSum - given;
  }
  t.start.push_back(static_cast<int>(t.source.size()));
  return t;
}

}  // namespace

Size shown_size(int screen_width, Size area) {
  if (screen_width <= 0 || area.width <= 0 || area.height <= 0) return {};
  const int whole = std::min(area.width / screen_width, area.height * 4 / 3 / screen_width);
  if (whole >= 1) return {whole * screen_width, whole * screen_width * 3 / 4};
  const int width = std::max(1, std::min(area.width, area.height * 4 / 3));
  return {width, std::max(1, width * 3 / 4)};
}

Size initial_size(int screen_width, Size usable) {
  const Size shown =
      shown_size(screen_width, {usable.width, std::max(0, usable.height - kFrameAllowance)});
  if (shown.width >= screen_width) return shown;
  return {screen_width, screen_width * 3 / 4};
}

void scale_image(const platform::Image& from, Size to, std::vector<std::uint8_t>& rgb) {
  rgb.assign(static_cast<std::size_t>(std::max(0, to.width) * std::max(0, to.height) * 3), 0);
  if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
  const Taps across = make_taps(from.width, to.width);
  const Taps down = make_taps(from.height, to.height);
  const bool whole_across = to.width % from.width == 0;
  const int repeat = to.width / from.width;
  const auto src_row = static_cast<std::size_t>(from.width * 3);
  const auto out_row = static_cast<std::size_t>(to.width * 3);
  std::vector<int> sum(src_row);
  std::vector<std::uint8_t> mixed(src_row);  // one target row, before scaling across
  for (int y = 0; y < to.height; ++y) {
    const auto first = static_cast<std::size_t>(down.start[static_cast<std::size_t>(y)]);
    const auto last = static_cast<std::size_t>(down.start[static_cast<std::size_t>(y) + 1]);
    const std::uint8_t* row = mixed.data();
    if (last - first == 1) {  // wholly inside one source row
      row = from.rgb.data() + static_cast<std::size_t>(down.source[first]) * src_row;
    } else {
      std::fill(sum.begin(), sum.end(), 0);
      for (std::size_t i = first; i < last; ++i) {
        const int w = down.weight[i];
        const std::uint8_t* src =
            from.rgb.data() + static_cast<std::size_t>(down.source[i]) * src_row;
        for (std::size_t k = 0; k < src_row; ++k) sum[k] += w * src[k];
      }
      for (std::size_t k = 0; k < src_row; ++k)
        mixed[k] = static_cast<std::uint8_t>((sum[k] + kWeightSum / 2) >> kWeightBits);
    }
    std::uint8_t* out = rgb.data() + static_cast<std::size_t>(y) * out_row;
    if (whole_across) {
      for (int x = 0; x < from.width; ++x)
        for (int r = 0; r < repeat; ++r, out += 3) std::copy_n(row + x * 3, 3, out);
      continue;
    }
    for (int x = 0; x < to.width; ++x) {
      int acc[3] = {0, 0, 0};
      for (int i = across.start[static_cast<std::size_t>(x)];
           i < across.start[static_cast<std::size_t>(x) + 1]; ++i) {
        const int w = across.weight[static_cast<std::size_t>(i)];
        const std::uint8_t* p =
            row + static_cast<std::size_t>(across.source[static_cast<std::size_t>(i)]) * 3;
        for (int c = 0; c < 3; ++c) acc[c] += w * p[c];
      }
      for (int c = 0; c < 3; ++c)
        out[x * 3 + c] = static_cast<std::uint8_t>((acc[c] + kWeightSum / 2) >> kWeightBits);
    }
  }
}

}  // namespace frontend::window
