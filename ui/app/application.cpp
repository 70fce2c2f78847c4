#include "ui/app/application.h"

#include <utility>

#include "core/errors.h"
#include "ui/accessibility/accessible_widgets.h"
#include "ui/appearance/fonts.h"

namespace tarvola {

TApplication* Application = nullptr;

TApplication::TApplication(std::string title) : title_(std::move(title)) {
  Application = this;
  InstallFontSubstitutes();
  InstallWidgetAccessibility();
}

TApplication::~TApplication() {
  if (Application == this) Application = nullptr;
}

void TApplication::ShowMessage(std::string_view text) {
  ++boxesShown_;
  seams_.boxes->Show({BoxKind::Message, std::string(text), title_, BoxIcon::None}, boxOwner_);
}

void TApplication::MessageBox(std::string_view text, std::string_view caption, BoxIcon icon) {
  ++boxesShown_;
  seams_.boxes->Show({BoxKind::MessageBox, std::string(text), std::string(caption), icon},
                     boxOwner_);
}

void TApplication::HandleException(const std::exception& error) {
  // Our own errors and the library's (std::bad_alloc and the like) alike show their message;
  // ours as the counted string it is, so a NUL in the user's text does not cut it short.
  ++boxesShown_;
  const auto* own = dynamic_cast<const Exception*>(&error);
  const std::string_view message = own ? std::string_view(own->Message()) : error.what();
  seams_.boxes->Show({BoxKind::ErrorReport, ReportText(message), title_, BoxIcon::Error},
                     boxOwner_);
}

Seams TApplication::SwapSeams(tarvola::Seams seams) {
  std::swap(seams_, seams);
  return seams;
}

Seams& CurrentSeams() {
  if (Application) return Application->Seams();
  static tarvola::Seams real;
  return real;
}

void ShowMessage(std::string_view text) { Application->ShowMessage(text); }

}  // namespace tarvola
