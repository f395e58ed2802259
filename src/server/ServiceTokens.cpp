// Tokens from getrandom() and SHA-256 through OpenSSL's EVP interface.
#include "server/ServiceTokens.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace asedio {

namespace {

// Writes bytes as lowercase hex, high half first, so 0xAF becomes "af"; both the random tokens and
// the SHA-256 digests leave through it.
std::string tokenHexOf(const unsigned char* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

}  // namespace

std::string newServiceToken() {
  unsigned char bytes[32];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop
    // continues from got until all 32 are filled.
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("getrandom() gave no random bytes for a token");
    }
    got += static_cast<std::size_t>(n);
  }
  return tokenHexOf(bytes, sizeof bytes);
}

std::string sha256Hex(std::string_view bytes) {
  // Sized for OpenSSL's largest digest; SHA-256 sets size to 32, giving 64 digits.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("OpenSSL could not compute a SHA-256");
  }
  return tokenHexOf(digest, size);
}

}  // namespace asedio
