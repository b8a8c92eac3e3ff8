#pragma once

// The fuzz targets' starting corpus: a few tables, each reaching another part of a
// reader (the gate, a digest, a password in the clear, records filled to the last
// byte, placeholders, odd flags and colours), which every target writes in its own
// form when started as `TARGET -seeds=FOLDER` (run_fuzz.sh does that first).

#include "element_document.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace fj::fuzz {

// Named tables ("default", "protected", "full", ...).
std::vector<std::pair<QString, ElementDocument>> SeedDocuments();

// The FJD files of the tables, a protected one also with its gate open (see
// fuzz_reader.cpp), and an older file's symbol with tag 0.
void WriteFjdSeeds(const QString &folder);

bool WriteBytes(const QString &path, const QByteArray &bytes);

// For LLVMFuzzerInitialize: with -seeds=FOLDER among the arguments, makes the folder,
// lets `write` fill it and ends the program.
void WriteSeedsIfAsked(int argc, char **argv, const std::function<void(const QString &folder)> &write);

}  // namespace fj::fuzz
