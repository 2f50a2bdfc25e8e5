#pragma once
// While nobody is logged in after the inactivity logout, every window the
// program has open (the main one aside, which hides its grid itself) is
// covered whole: nothing of a patient shows, and no key, click or shortcut
// reaches what is behind. Nothing is closed, cancelled or rolled back, so when
// the covers go each window is back exactly as it was, with what was typed.
// A cover offers "Zaloguj"; a window shown while covered is covered as well.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class ZaslonaOkien : public QObject {
  Q_OBJECT
 public:
  explicit ZaslonaOkien(QObject* parent = nullptr);
  ~ZaslonaOkien() override;

  // Covers every open window but the main one (which hides its grid itself)
  // and the login window with the windows it opens (its messages).
  void zaslon(QWidget* glowne, QWidget* logowanie);
  void odslon();
  bool aktywna() const { return aktywna_; }
  // The cover of this window, nullptr when it has none.
  QWidget* zaslonaOkna(const QWidget* okno) const;

  // Run by a cover's "Zaloguj" (or Enter on it): asks for the login again.
  std::function<void()> zaloguj;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  struct Zasloniete {
    QPointer<QWidget> okno;
    QPointer<QWidget> zaslona;
    QPointer<QWidget> fokus;  // given back with the window
  };
  bool odkryte(const QWidget* okno) const;
  void zaslonOkno(QWidget* okno);
  bool zasloniete(const QWidget* w) const;

  bool aktywna_ = false;
  QPointer<QWidget> glowne_, logowanie_;
  QList<Zasloniete> okna_;
};
