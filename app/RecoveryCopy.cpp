/*
 * Keeps the puzzle under construction in a second file on disk. A non-empty path_ means a copy is
 * being kept: Keep sets it, Drop deletes the file and clears it, and Changed and Rewrite do
 * nothing without it. Changes go through a single-shot timer, whose timeout calls Rewrite, while
 * WriteNow skips the wait.
 */
#include "app/RecoveryCopy.h"

#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

#include "app/PuzzleFiles.h"
#include "platform/Alert.h"

namespace plenk {

namespace {

std::string NameOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName().toStdString(); }

}  // namespace

RecoveryCopy::RecoveryCopy(PuzzleDocument& document) : document_(document) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(QuietMilliseconds);
    connect(&quiet_, &QTimer::timeout, this, &RecoveryCopy::Rewrite);
}

void RecoveryCopy::Keep() {
    Drop();
    const RunState& state = document_.Run();
    // Drop has already run, so returning here leaves no copy and an empty path_.
    if (!state.ConstructMode() || state.FileHold.WrittenElsewhere()) return;
    path_ = RecoveryPath(state.PuzzleFile);
    failureShown_ = false;
    if (const FileOutcome made = WriteRecoveryCopy(path_, document_.Record(), document_.Extras()); !made) {
        ReportError("Cannot make the recovery copy " + NameOf(path_) + ": " + made.Problem +
                    ". Changes are kept only when they are saved.");
        // path_ stays set after a failure, so later changes try the write again, without a second
        // alert.
        failureShown_ = true;
    }
}

void RecoveryCopy::Changed() {
    // Starting a running timer begins its wait anew: changes at 0 and 1500 ms give one write, at
    // 3500 ms.
    if (!path_.empty()) quiet_.start();
}

bool RecoveryCopy::WriteNow() {
    quiet_.stop();
    const RunState& state = document_.Run();
    if (state.PuzzleFile.empty() || state.FileHold.WrittenElsewhere()) return false;
    // path_ itself is left alone, so Drop does not delete a copy written while none was being
    // kept.
    const std::string copy = path_.empty() ? RecoveryPath(state.PuzzleFile) : path_;
    const FileOutcome written = WriteRecoveryCopy(copy, document_.Record(), document_.Extras());
    if (!written) std::fprintf(stderr, "plenkapp: %s: %s\n", copy.c_str(), written.Problem.c_str());
    return static_cast<bool>(written);
}

void RecoveryCopy::Drop() {
    quiet_.stop();
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
}

void RecoveryCopy::Rewrite() {
    if (path_.empty()) return;
    const FileOutcome written = WriteRecoveryCopy(path_, document_.Record(), document_.Extras());
    if (written) {
        failureShown_ = false;
        return;
    }
    if (failureShown_) return;
    failureShown_ = true;
    ReportError("Cannot write the recovery copy " + NameOf(path_) + ": " + written.Problem +
                ". Changes are kept only when they are saved.");
}

}  // namespace plenk
