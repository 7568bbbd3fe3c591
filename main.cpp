#include <QApplication>
#include <array>
#include <string>

#include "builder/huvud.h"
#include "common/look.h"

int main() {
  // The toolkit gets the program's name alone, or it would act on options such as -style.
  std::string name = "tuvokarn";
  std::array<char*, 2> arguments = {name.data(), nullptr};
  int argument_count = 1;
  const QApplication application(argument_count, arguments.data());
  ApplyLook();

  Huvud window;
  window.show();
  return QApplication::exec();
}
