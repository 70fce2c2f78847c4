#pragma once
// The preamble of a Qt Test suite on the window: every test gets a fresh window from the
// fixture (form_fixture.h) in init and loses it in cleanup. A suite that needs more at either
// step declares its own init or cleanup, which Qt Test then runs instead.

#include <QObject>
#include <memory>

#include "form_fixture.h"

namespace tarvola::testing {

class FormTest : public QObject {
  Q_OBJECT
 protected:
  std::unique_ptr<FormFixture> fixture_;
  TMainForm& form() { return fixture_->Form(); }
  RecordingBoxes& boxes() { return fixture_->Boxes(); }
  FixedClock& clock() { return fixture_->Clock(); }

 private slots:
  void init() { fixture_ = std::make_unique<FormFixture>(); }
  void cleanup() { fixture_.reset(); }
};

}  // namespace tarvola::testing
