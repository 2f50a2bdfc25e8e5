/*
 * Builds the OK/Anuluj pair as children of the dialog, so the dialog owns them, and hands both
 * back through the reference parameters. wierszOkAnuluj only adds a leading stretch around
 * dodajOkAnuluj and returns a layout with no parent, which the caller must put into its own
 * layout.
 */
#include "ui/PrzyciskiOkAnuluj.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

void dodajOkAnuluj(QDialog* okno, QBoxLayout* wiersz, QPushButton*& ok, QPushButton*& anuluj, OpcjeOkAnuluj opcje) {
  ok = new QPushButton(QStringLiteral("OK"), okno);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setAutoDefault(opcje.okZFokusemBierzeEnter);
  ok->setDefault(opcje.okDomyslny);
  anuluj = new QPushButton(QStringLiteral("Anuluj"), okno);
  anuluj->setObjectName(QStringLiteral("btnAnuluj"));
  anuluj->setAutoDefault(opcje.anulujZFokusemBierzeEnter);
  if (opcje.naOK)
    QObject::connect(ok, &QPushButton::clicked, okno, [naOK = std::move(opcje.naOK)] { naOK(); });
  else
    QObject::connect(ok, &QPushButton::clicked, okno, &QDialog::accept);
  QObject::connect(anuluj, &QPushButton::clicked, okno, &QDialog::reject);
  wiersz->addWidget(ok);
  wiersz->addWidget(anuluj);
}

QHBoxLayout* wierszOkAnuluj(QDialog* okno, QPushButton*& ok, QPushButton*& anuluj, OpcjeOkAnuluj opcje) {
  auto* wiersz = new QHBoxLayout;
  wiersz->addStretch(1);
  dodajOkAnuluj(okno, wiersz, ok, anuluj, std::move(opcje));
  return wiersz;
}
