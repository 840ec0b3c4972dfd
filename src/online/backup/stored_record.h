#pragma once

// The backup record on the side of the preference store.

#include "online/protocol/plain_text.h"
#include "online/protocol/record_format.h"
#include "platform/net/web.h"

namespace shabgard {

protocol::Record recordInStore();
/// The upload's fields, in their order.
Form formOf(const std::string& account, const protocol::Record& record);
/// A short text that changes with any value of the form.
std::string digestOf(const Form& form);

/// Stores a record's numbers, but for the banner and the title, which each device chooses for itself.
void storeNumbers(const protocol::Record& record);
/// Stores the values of one list; false, with nothing stored, if there are too few.
bool storeList(protocol::RecordList list, const protocol::Values& values);

}  // namespace shabgard
