#include "theory/keysignature.h"

namespace {

// Keys publish their signature as a property of this type, so the type is
// known by name before any key is read through the meta-object system.
const int kKeySignatureTypeId = qRegisterMetaType<TKeySignature>("TKeySignature");

} // namespace
