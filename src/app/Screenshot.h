// Screenshots of the window build: the framebuffer just drawn, written as a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace asedio {

// Writes `rgba` (width x height, 4 bytes a pixel, row 0 at the BOTTOM as GL reads it) as a PNG with
// row 0 at the top, as image viewers expect; makes the folder when missing. The file is always made
// new: a name already taken (a file, a link) or a folder that is a link is refused, never written
// through. False with `error` set when the file cannot be written.
bool writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error = nullptr);

// Reads the current GL context's default framebuffer (width x height pixels) and writes it.
bool writeFramebufferPng(const std::filesystem::path& file, int width, int height);

// Where the P key's picture goes when nothing in the scene names it: <dataDir>/screenshots/
// asedio-<frame>.png, the frame number keeping two pictures of one session apart.
std::filesystem::path defaultScreenshotPath(const std::filesystem::path& dataDir, std::int64_t frame);

// Names tried for one frame's picture before giving up.
inline constexpr int kMaxScreenshotNames = 1000;

// The default path, or when an earlier run left a picture (or anything else) under that name,
// asedio-<frame>-2.png, -3 and so on. Empty, with `problem` saying why, when the screenshots folder
// is something else than a folder (a file, a link) or cannot be looked into, or every name tried is
// taken.
std::filesystem::path freeScreenshotPath(const std::filesystem::path& dataDir, std::int64_t frame, std::string& problem);

}  // namespace asedio
