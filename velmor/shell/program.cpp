// The Session's operations, carried out by the shell's.
#include "velmor/shell/program.h"

#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/page_printing.h"
#include "velmor/shell/program_content.h"
#include "velmor/shell/program_exit.h"

namespace quenlory::velmor {

// The velmor:: is needed here and below: inside a member the bare name finds the member itself,
// which hides the free function taking a Program.
void Program::DecodePage(const std::string& source, std::int32_t target) { velmor::DecodePage(*this, source, target); }

std::string Program::FetchFile(const std::string& source) { return velmor::FetchFile(*this, source); }

void Program::OpenCurrentPage() { velmor::OpenCurrentPage(*this); }

void Program::BeginExit() { velmor::BeginExit(*this); }

// May return with the program still running: while Busy is set or a message box is open, it only
// begins the exit.
void Program::ExitProgram() { velmor::ExitProgram(*this); }

void Program::PrintPage() { velmor::PrintPage(*this); }

void Program::ShowTitleScreen() { Form4->window.show(); }

}  // namespace quenlory::velmor
