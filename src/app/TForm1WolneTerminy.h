#pragma once
// The main window's free-slot command: the search window, then the chosen
// slot booked the way a double click on its free row of the grid books one.
#include "schedule/WolneTerminy.h"

class TForm1;

void aWolneTerminyExecute(TForm1& okno);
// Shows the slot's doctor and day with its row selected and opens the visit
// editor as aWizytaWgGrafiku does. A slot taken meanwhile, or a doctor no
// longer in use, is said and nothing is booked.
void UmowWTerminie(TForm1& okno, const WolneTerminy::Termin& termin);
