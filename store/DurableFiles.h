#pragma once

#include <QString>

namespace tallyport::store {

// File operations whose result survives a power cut once they return true: what they wrote is
// flushed to the disk, and so is the folder entry that names it.

// Flushes a file's contents to the disk.
bool syncFile(const QString &path);
// Flushes a folder's entries (new, renamed and removed names) to the disk.
bool syncFolder(const QString &folder);
// Gives `from` the name `to` in the same folder, replacing a file of that name in one step, and
// flushes the folder: afterwards `to` is either what it was or all of `from`, never a mixture.
bool renameDurably(const QString &from, const QString &to);
// Copies a file byte for byte to `to`, which must not exist yet, and flushes the copy (not its
// folder entry). Leaves nothing at `to` when it fails.
bool copyFileFlushed(const QString &from, const QString &to);

} // namespace tallyport::store
