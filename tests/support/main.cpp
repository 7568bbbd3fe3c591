/*
 * Runs all tests under one QApplication without a screen.
 */
#include <gtest/gtest.h>
#include <QApplication>

#include "common/look.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Qt picks its platform while QApplication is constructed, so this must come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  ApplyLook();
  return RUN_ALL_TESTS();
}
