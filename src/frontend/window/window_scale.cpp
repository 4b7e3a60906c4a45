#include "frontend/window/window_scale.hpp"

#include <algorithm>

namespace frontend::window {
namespace {

// Room for a title bar and the frame a window manager adds around the window.
constexpr int kFrameAllowance = 64;

// The source pixels one target pixel covers along one axis, with their weights.
// In units where a source pixel is `to` long and a target pixel `from` long, target
// pixel d spans [d*from, (d+1)*from) and source pixel s spans [s*to, (s+1)*to); the
// weights are the overlaps and add up to `from`.
struct Taps {
  std::vector<int> start;   // per target pixel: index of its first entry in source/weight
  std::vector<int> source;  // source pixel of each entry
  std::vector<int> weight;
  int total = 1;
};

Taps make_taps(int from, int to) {
  Taps t;
  t.total = from;
  t.start.reserve(static_cast<std::size_t>(to) + 1);
  for (int d = 0; d < to; ++d) {
    t.start.push_back(static_cast<int>(t.source.size()));
    const long long lo = static_cast<long long>(d) * from;
    const long long hi = lo + from;
    for (long long s = lo / to; s * to < hi && s < from; ++s) {
      const long long overlap = std::min(hi, (s + 1) * to) - std::max(lo, s * to);
      if (overlap <= 0) continue;
      t.source.push_back(static_cast<int>(s));
      t.weight.push_back(static_cast<int>(overlap));
    }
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
  const auto src_row = static_cast<std::size_t>(from.width * 3);
  std::vector<int> row(src_row);  // one target row before scaling across, times down.total
  for (int y = 0; y < to.height; ++y) {
    std::fill(row.begin(), row.end(), 0);
    for (int i = down.start[static_cast<std::size_t>(y)];
         i < down.start[static_cast<std::size_t>(y) + 1]; ++i) {
      const int w = down.weight[static_cast<std::size_t>(i)];
      const std::uint8_t* src =
          from.rgb.data() + static_cast<std::size_t>(down.source[static_cast<std::size_t>(i)]) * src_row;
      for (std::size_t k = 0; k < src_row; ++k) row[k] += w * src[k];
    }
    std::uint8_t* out = rgb.data() + static_cast<std::size_t>(y * to.width * 3);
    const int total = across.total * down.total;
    for (int x = 0; x < to.width; ++x) {
      int sum[3] = {0, 0, 0};
      for (int i = across.start[static_cast<std::size_t>(x)];
           i < across.start[static_cast<std::size_t>(x) + 1]; ++i) {
        const int w = across.weight[static_cast<std::size_t>(i)];
        const std::size_t s = static_cast<std::size_t>(across.source[static_cast<std::size_t>(i)]) * 3;
        sum[0] += w * row[s];
        sum[1] += w * row[s + 1];
        sum[2] += w * row[s + 2];
      }
      for (int c = 0; c < 3; ++c)
        out[x * 3 + c] = static_cast<std::uint8_t>((sum[c] + total / 2) / total);
    }
  }
}

}  // namespace frontend::window
