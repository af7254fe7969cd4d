// Symbol visibility of the layout library: it is built with hidden symbols, and only what it offers is marked.
#pragma once

// What the library offers to the host and its other libraries.
#define VEK_EXPORT __attribute__((visibility("default")))

// Classes private to the library that its own test programs call directly: visible in the shared object so that
// those programs link against it, and otherwise not part of what the library offers.
#define VEK_TESTED_INTERNAL __attribute__((visibility("default")))
