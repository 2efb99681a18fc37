/*
 * Builds identifiers through TIdentifierUtils::MakeIdentifier and hands the caller's used-names
 * scope on to it unchanged.
 */
#include "wrapsmith/wrapper_context.h"

#include "wrapsmith/identifier_utils.h"

namespace wrapsmith {

std::string TWrapperContext::GetIdentifier(std::string_view name, TUsedNames* used_names,
                                           std::string_view prefix) const {
  return TIdentifierUtils::MakeIdentifier(name, Options.IdentifierCase, false, prefix, used_names,
                                          Options.RemoveUnderscores);
}

std::string TWrapperContext::GetPlainIdentifier(std::string_view name, TUsedNames* used_names) const {
  // kCaseUnchanged and the two false arguments ignore Options entirely, and no prefix is added.
  return TIdentifierUtils::MakeIdentifier(name, kCaseUnchanged, false, "", used_names, false);
}

}  // namespace wrapsmith
