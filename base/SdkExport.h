#pragma once
// Marks a function of a flat SDK interface as exported from its shared library. Declare such
// functions inside LV_EXTERN_C_BEGIN / LV_EXTERN_C_END so they keep C linkage.
#define LV_API __attribute__((visibility("default")))
#ifdef __cplusplus
#define LV_EXTERN_C_BEGIN extern "C" {
#define LV_EXTERN_C_END }
#else
#define LV_EXTERN_C_BEGIN
#define LV_EXTERN_C_END
#endif
