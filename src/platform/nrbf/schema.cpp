/*
 * Looks up members and classes by exact, case-sensitive name in a linear scan, so the first of two
 * equal names wins.
 */
#include "platform/nrbf/schema.h"

namespace plumora {

int NrbfClass::MemberIndex(std::string_view member) const {
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].name == member) return static_cast<int>(i);
  }
  return -1;
}

int NrbfSchema::ClassIndex(std::string_view name) const {
  for (std::size_t i = 0; i < classes.size(); ++i) {
    if (classes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace plumora
