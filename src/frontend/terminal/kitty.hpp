#pragma once
// Pixel images through the kitty graphics protocol: RGB, zlib-compressed, base64 in
// chunks.

#include <string>
#include <string_view>

#include "frontend/terminal/pixel_page.hpp"

namespace frontend::terminal {

// Appends the commands that transmit and place the image with id `id` at the cursor,
// at its own pixel size, the cursor staying where it is, without replies.
void encode_kitty(const IndexedImage& image, int id, std::string& out);
// Appends the command that deletes image `id` (0: every image).
void kitty_delete(int id, std::string& out);

// Standard base64 with padding.
void append_base64(std::string_view bytes, std::string& out);

}  // namespace frontend::terminal
