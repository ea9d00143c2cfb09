// The pack's files that are neither seen nor heard: texts, the database and the settings.
#pragma once

#include "core/Pack.h"

namespace sample {

/// Every "texts.txt" -> "100/chinese.ini".
void addTexts(Pack& pack);
/// Every "*.sql" -> "client.db".
void addDatabase(Pack& pack);
/// "settings/server.txt" -> "100/server.ini".
void addServerFile(Pack& pack);
/// "settings/app.txt" -> "100/app". It counts the other files, so they must have been built.
void addApplicationFile(Pack& pack);

}  // namespace sample
