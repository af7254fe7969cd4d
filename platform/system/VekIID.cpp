#include "VekIID.h"

#include <cstdio>

std::string VekIID::ToString() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%04X-%04X%08X}", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned>((lo >> 32) & 0xFFFF),
                  static_cast<unsigned>(lo & 0xFFFFFFFF));
    return buf;
}
