#pragma once
// A dialog whose FormShow runs when it is opened and FormClose when it is
// closed. A restore from minimised is no new opening. Windows differ in what
// ends an opening: only closing the dialog, or also hiding it; and whether a
// second show while open opens it again.
#include <QDialog>

class OknoDialogowe : public QDialog {
  Q_OBJECT
 public:
  enum class Otwieranie {
    DoZamkniecia,  // FormShow once; FormClose in done() if it was opened
    DoUkrycia,     // FormShow once; FormClose when the dialog is hidden
    KazdyPokaz,    // FormShow on every show; FormClose on every done()
  };

  explicit OknoDialogowe(Otwieranie otwieranie, QWidget* parent = nullptr);
  void done(int wynik) override;
  bool Otwarte() const { return otwarte_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  // result() already holds the closing result when FormClose runs from done().
  virtual void FormShow() {}
  virtual void FormClose() {}

 private:
  const Otwieranie otwieranie_;
  bool otwarte_ = false;
};
