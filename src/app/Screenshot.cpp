// Reading the framebuffer and writing PNG files with stb_image_write.
#include "app/Screenshot.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <system_error>

#include <epoxy/gl.h>
#include <unistd.h>

#include "platform/core/SafeWrite.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace asedio {

bool writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = file.string() + ": " + why;
    return false;
  };
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return fail("picture size does not match its pixels");
  std::error_code ec;
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail("cannot make the folder: " + ec.message());
  // GL's rows run bottom-up; PNG's top-down.
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> topDown(rgba.size());
  for (int y = 0; y < height; ++y) {
    const std::size_t from = static_cast<std::size_t>(height - 1 - y) * stride;
    std::copy(rgba.begin() + static_cast<std::ptrdiff_t>(from), rgba.begin() + static_cast<std::ptrdiff_t>(from + stride),
              topDown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride));
  }
  std::string png;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, topDown.data(), static_cast<int>(stride)))
    return fail("cannot be encoded");
  // Made new, never through a link and never over a file already there: the folder is opened
  // without following links, and the name must not exist yet.
  bool taken = false;
  std::string why;
  FileHandle out = createNew(folder, file.filename().string(), taken, why);
  if (!out) return fail(taken ? "already exists; not replaced" : why);
  if (!writeAll(out.fd(), png, why)) {
    out = FileHandle();
    ::unlink(file.c_str());  // a half-written picture is worth nothing; the name stays free
    return fail(why);
  }
  return true;
}

bool writeFramebufferPng(const std::filesystem::path& file, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The window has no use for alpha; keep the picture opaque whatever the blending left there.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  std::string error;
  if (!writePng(file, width, height, pixels, &error)) {
    std::fprintf(stderr, "asedio: screenshot %s\n", error.c_str());
    return false;
  }
  return true;
}

std::filesystem::path defaultScreenshotPath(const std::filesystem::path& dataDir, std::int64_t frame) {
  char name[64];
  std::snprintf(name, sizeof name, "asedio-%06lld.png", static_cast<long long>(frame));
  return dataDir / "screenshots" / name;
}

std::filesystem::path freeScreenshotPath(const std::filesystem::path& dataDir, std::int64_t frame, std::string& problem) {
  const std::filesystem::path first = defaultScreenshotPath(dataDir, frame);
  const std::filesystem::path folder = first.parent_path();
  // Every name would read as taken under a folder that is not one: say what is wrong with the folder.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(folder, error);
  if (status.type() == std::filesystem::file_type::symlink) {
    problem = "'" + folder.string() + "' is a link, not a folder";
    return {};
  }
  if (status.type() != std::filesystem::file_type::not_found && status.type() != std::filesystem::file_type::directory) {
    problem = error ? "cannot look into '" + folder.string() + "': " + error.message()
                    : "'" + folder.string() + "' is not a folder";
    return {};
  }
  if (!nameTaken(first)) return first;
  // An earlier run took a picture at the same frame: number this one after it.
  for (int n = 2; n < kMaxScreenshotNames; ++n) {
    std::filesystem::path next = first;
    next.replace_filename(first.stem().string() + "-" + std::to_string(n) + ".png");
    if (!nameTaken(next)) return next;
  }
  problem = "no free name left in '" + folder.string() + "'";
  return {};
}

}  // namespace asedio
