#pragma once

namespace plumora {

/// Hands what was written to the data directory to where the system keeps files for good,
/// when that is a step of its own: a browser holds the page's files in memory until they are
/// copied into its IndexedDB. Returns at once (the copy finishes later, after the frame);
/// on a desktop the files are on the disk already and there is nothing to do.
void PersistFiles();

}  // namespace plumora
