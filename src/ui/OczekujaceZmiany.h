#pragma once
// Changes other workstations committed wait here until their screen is idle:
// shown, no hourglass (a long operation runs), no popup menu open, no modal
// window above it, and whatever the screen itself asks (no row being edited).
// Then the screen rebuilds what they touched, once for all that came meanwhile.
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

class OczekujaceZmiany : public QObject {
  Q_OBJECT
 public:
  using Odswiez = std::function<void(const QSet<QString>& nazwy)>;
  OczekujaceZmiany(QWidget* ekran, Odswiez odswiez);

  // The screen's own condition for a rebuild (true when none is set).
  std::function<bool()> gotowy;

  void zglos(const QStringList& nazwy);
  // Forgets what waits (the screen reloads everything anyway).
  void porzuc();
  bool czekaja() const { return !nazwy_.isEmpty(); }
  // The screen could take the changes now.
  bool bezczynny() const;

 private:
  void sprobuj();

  QWidget* ekran_;
  Odswiez odswiez_;
  QSet<QString> nazwy_;
  QTimer ponow_;
};
