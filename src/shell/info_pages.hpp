#pragma once
// The folder INFO: two pages of text and the viewer of the manual (or any text file).

#include <string>
#include <vector>

namespace shell {

// The general remarks on the program; waits for a key.
void allgemeines();
// How the menu and the input masks are used; waits for a key.
void bedienung();
// Asks for the name of a text file and shows it page by page until ESC. An empty answer
// takes the manual RECHNIKA.DOC and hides the first three columns of its lines (they
// hold page marks). A file that cannot be read ends the paragraph with the file error
// (9003 "No such file.", 9001, 9002).
void handbuch();

// Where the manual is looked for after the working directory: the data folder it is
// installed in (as built, then the same folder relative to the binary), then the folder
// of the program's binary (a build tree keeps a copy there).
std::vector<std::string> manual_folders();

}  // namespace shell
