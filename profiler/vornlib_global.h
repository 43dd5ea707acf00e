/*
 * Gives exported classes default symbol visibility while the library itself is built.
 */
#pragma once

#if defined(VORNLIB_BUILD)
#define VORNLIB_EXPORT __attribute__((visibility("default")))
#else
#define VORNLIB_EXPORT
#endif
