/*
 * StartDrawingTranscripts takes the option off the command line and gives gtest a listener that
 * logs what the recorders see while a test runs. The listener opens the test's file before it
 * installs the observer and removes the observer before it closes the file, so no call meets a
 * closed stream. Handles are renumbered on the way to the file.
 */
#include "tests/DrawingTranscript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Dc.h"

namespace plenk::test {

namespace {

constexpr std::string_view Option = "--drawing_transcripts=";

std::string Describe(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Handles count up over the whole test program, so one test's numbers depend on the tests
// that ran before it; the transcript numbers them afresh in each test, in order of first use.
class HandleNames {
public:
    // The size is read before the insertion and a known handle keeps its entry, so 57, 60, 57 come
    // out as 1, 2, 1.
    int operator()(int handle) {
        if (handle < 0) return handle;  // stock objects keep their fixed handles
        return names_.try_emplace(handle, static_cast<int>(names_.size()) + 1).first->second;
    }
    void Forget() { names_.clear(); }

private:
    std::map<int, int> names_;
};

// For these calls the first argument is a handle; in the others it must stay as it is, or a
// coordinate would be renumbered.
bool TakesHandle(DcOp op) {
    return op == DcOp::CreatePen || op == DcOp::CreateBrush || op == DcOp::CreateFont || op == DcOp::Select ||
           op == DcOp::Delete;
}

class TranscriptWriter : public ::testing::EmptyTestEventListener {
public:
    explicit TranscriptWriter(std::string folder) : folder_(std::move(folder)) {}

    void OnTestStart(const ::testing::TestInfo& test) override {
        out_ = std::make_unique<std::ofstream>(folder_ + "/" + test.test_suite_name() + "." + test.name() + ".log");
        handles_.Forget();
        DcRecorder::SetObserver([this](const DcCall& call) { Write(call); });
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        DcRecorder::SetObserver({});
        out_.reset();
    }

private:
    void Write(const DcCall& call) {
        // The observer gets the call as const, so the handle is renamed in a copy.
        DcCall named = call;
        if (TakesHandle(call.op) && !named.args.empty()) named.args[0] = handles_(named.args[0]);
        *out_ << named.ToString() << " | pen " << static_cast<int>(call.pen.style) << ' ' << call.pen.width << ' '
              << Describe(call.pen.color) << " | brush " << call.brush.null << ' ' << Describe(call.brush.color)
              << " | font " << call.font.Height << ' ' << call.font.Width << ' ' << call.font.Weight << ' '
              << call.font.Italic << ' ' << call.font.FaceName << " | text " << Describe(call.textColor) << " on "
              << Describe(call.bkColor) << ' ' << static_cast<int>(call.bkMode) << '\n';
    }

    std::string folder_;
    std::unique_ptr<std::ofstream> out_;
    HandleNames handles_;
};

}  // namespace

void StartDrawingTranscripts(int& argc, char** argv) {
    std::string folder;
    int kept = 0;
    // Kept arguments move down in place, which works because kept never passes i. If the option is
    // given twice, the last one counts.
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i > 0 && arg.starts_with(Option)) folder = arg.substr(Option.size());
        else argv[kept++] = argv[i];
    }
    argc = kept;
    if (folder.empty()) return;
    // gtest owns the listener from here on.
    ::testing::UnitTest::GetInstance()->listeners().Append(new TranscriptWriter(folder));
}

}  // namespace plenk::test
