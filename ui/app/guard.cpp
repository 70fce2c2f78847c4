#include "ui/app/guard.h"

#include <exception>
#include <iostream>
#include <stdexcept>

#include "ui/app/application.h"

namespace tarvola {

namespace {

void Report(const std::exception& error) noexcept {
  try {
    if (Application)
      Application->HandleException(error);
    else
      std::cerr << error.what() << '\n';
  } catch (...) {  // NOLINT(bugprone-empty-catch): deliberately nothing
    // A box that cannot be shown (out of memory) leaves nothing else to tell the user.
  }
}

}  // namespace

void ReportCurrentException() noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    Report(error);
  } catch (...) {
    Report(std::runtime_error("Unknown error"));
  }
}

}  // namespace tarvola
