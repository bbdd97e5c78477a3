#pragma once

// The host reads behind the selections of the article search frame: goods subgroups and usual
// suppliers, each on the connections of the moment it is read. Their failures come back
// unreported, for the frame to show.

#include "core/RicercaArticoli.h"

class ContestoFinestra;

LettureRicercaArticoli lettureRicercaArticoli(const ContestoFinestra& finestra);
