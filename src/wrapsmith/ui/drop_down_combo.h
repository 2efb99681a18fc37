#pragma once

#include <QComboBox>
#include <functional>

namespace wrapsmith::ui {

// A combo box that tells before its list drops down, so the list can be filled then.
class TDropDownCombo final : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> OnDropDown;

  void showPopup() override {
    if (OnDropDown) OnDropDown();
    QComboBox::showPopup();
  }
};

}  // namespace wrapsmith::ui
