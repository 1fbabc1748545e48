#pragma once
// A transcript of everything the tests draw: with --drawing_transcripts=FOLDER on the
// command line, each test writes every call its recorders log, with the pen, brush, font
// and colours in force, to FOLDER/Suite.Test.log. Two builds' folders can then be compared
// line by line, whatever the tests themselves look at.

namespace plenk::test {

// Takes the option out of the command line (before gtest reads it) and, when it is there,
// starts the transcripts.
void StartDrawingTranscripts(int& argc, char** argv);

}  // namespace plenk::test
