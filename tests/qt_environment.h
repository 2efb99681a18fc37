#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/os/environment.h"

namespace testing_support {

// The application a test program of real widgets needs, made before its tests and
// removed after them; offscreen unless the environment chooses a platform.
class QtEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    if (!os::GetEnv("QT_QPA_PLATFORM")) os::SetEnv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "velmora_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

}  // namespace testing_support
