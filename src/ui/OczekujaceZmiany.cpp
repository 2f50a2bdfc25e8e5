#include "ui/OczekujaceZmiany.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

OczekujaceZmiany::OczekujaceZmiany(QWidget* ekran, Odswiez odswiez)
    : QObject(ekran), ekran_(ekran), odswiez_(std::move(odswiez)) {
  // Checked again shortly while the screen is busy; a rebuild never waits long
  // after a modal window closes.
  ponow_.setInterval(200);
  connect(&ponow_, &QTimer::timeout, this, &OczekujaceZmiany::sprobuj);
}

void OczekujaceZmiany::zglos(const QStringList& nazwy) {
  for (const QString& n : nazwy) nazwy_.insert(n);
  sprobuj();
}

void OczekujaceZmiany::porzuc() {
  nazwy_.clear();
  ponow_.stop();
}

bool OczekujaceZmiany::bezczynny() const {
  if (!ekran_->isVisible()) return false;
  if (QGuiApplication::overrideCursor() != nullptr) return false;
  if (QApplication::activePopupWidget() != nullptr) return false;
  const QWidget* modalne = QApplication::activeModalWidget();
  if (modalne != nullptr && modalne != ekran_->window()) return false;
  return !gotowy || gotowy();
}

void OczekujaceZmiany::sprobuj() {
  if (nazwy_.isEmpty()) {
    ponow_.stop();
    return;
  }
  // A closed screen reads everything afresh when it opens again.
  if (!ekran_->isVisible()) {
    porzuc();
    return;
  }
  if (!bezczynny()) {
    if (!ponow_.isActive()) ponow_.start();
    return;
  }
  ponow_.stop();
  const QSet<QString> nazwy = std::exchange(nazwy_, {});
  odswiez_(nazwy);
}
