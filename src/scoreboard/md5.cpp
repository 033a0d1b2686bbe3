#include "scoreboard/md5.h"

// MD5's own functions, not EVP: EVP finds its digests through OpenSSL's provider tables, which
// bring every algorithm of the default provider into the browser build (about 380 KB of its
// wasm); the score board's protocol needs MD5 alone. OpenSSL 3 marks them deprecated in
// favour of EVP but keeps them, and they need no provider (so they work in a FIPS setup too).
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/md5.h>

namespace plumora::scoreboard {

std::string Md5Hex(std::string_view text) {
  unsigned char digest[MD5_DIGEST_LENGTH];
  MD5(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex(static_cast<std::size_t>(MD5_DIGEST_LENGTH) * 2, '0');
  for (int i = 0; i < MD5_DIGEST_LENGTH; ++i) {
    hex[2 * i] = kHex[digest[i] >> 4];
    hex[2 * i + 1] = kHex[digest[i] & 0x0F];
  }
  return hex;
}

bool HashesEqual(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace plumora::scoreboard
