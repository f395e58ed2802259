// Players' tokens: made of the kernel's randomness, and kept by the server only as their SHA-256.
#pragma once

#include <string>
#include <string_view>

namespace asedio {

// 32 random bytes from getrandom(), as 64 lowercase hex digits. Throws when the kernel gives none.
std::string newServiceToken();
// Lowercase hex SHA-256 of `bytes`: a token's stored form, a replay's identity.
std::string sha256Hex(std::string_view bytes);

}  // namespace asedio
