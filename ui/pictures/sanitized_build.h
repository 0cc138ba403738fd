// Whether this is the AddressSanitizer build, in which everything runs several times slower.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define TARVEL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVEL_SANITIZED 1
#endif
#endif

namespace tarvel {

#ifdef TARVEL_SANITIZED
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif

}  // namespace tarvel
