#pragma once

// KW_ASAN is set in a build under AddressSanitizer, which keeps its shadow
// memory in the address space: a limit of the address space tests nothing
// there.

#if defined(__SANITIZE_ADDRESS__)
#define KW_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KW_ASAN 1
#endif
#endif
