#pragma once
// The bookkeeping of the water restrictions during one season balance: where
// the balance stands among the restriction periods, whether an irrigation may
// be given at a moment, and how much of each period's volume is left.

#include <cstdint>

#include "irrigation/water_restrictions.h"

namespace zorval {

// Written on the screen when a period's volume went below zero (the balance
// goes on); the one integer is the period.
inline constexpr const char* NEGATIVE_VOLUME_LAYOUT =
    "(/,/,/,1X,'ERRO ! Qualquer coisa está mal no controle do volume de rega no ',I2,'º período ',"
    "/,8X,'em que existem restrições',/,/)";

struct RestrictionBook {
  // The volumes are used up on this copy, taken when a season balance starts:
  // the passes of the initial-stage Kc iteration and the search passes of an
  // optimisation never drain what the final run will see.
  explicit RestrictionBook(const WATER_RESTRICTIONS& given) : restrictions(given) {}

  WATER_RESTRICTIONS restrictions;
  int32_t KLIM = 0;    // current restriction period; 0 until one is found
  int32_t IACTIV = 0;  // restriction periods from KLIM on that overlap the balance period

  // Start of a balance period DIA0..DIA1: IACTIV = 0, then DETETA and ACTIV
  // when there are restriction periods.
  void startPeriod(int32_t DIA0, int32_t DIA1);

  // KLIM = the first period that has not ended before DIA0 (unchanged when none).
  void DETETA(int32_t DIA0);
  // Adds to IACTIV the periods from KLIM on that overlap DIA0..DIA1.
  void ACTIV(int32_t DIA0, int32_t DIA1);
  // Moves KLIM past the periods that ended before the moment DX.
  void PASLIM(float DX);
  // 1 when an irrigation may be given at DX, else 0. IREGLI (in/out) tells
  // which volume caps and pays for it: 0 none, 1 VOL(KLIM), 2 VOL(KLIM - 1).
  int32_t RESTRI(float DX, float REGANT, int32_t ISREG, float DOTVOL, int32_t& IREGLI);
  // The volume rule alone (RESTRI's last word when periods are active).
  int32_t REGALI(float DX, int32_t& IREGLI);
  // Charges depth x factor to the period IREGLI names. Returns that period when
  // its volume went below zero (NEGATIVE_VOLUME_LAYOUT is then due), else 0.
  int32_t ACUMUL(float depth, int32_t IREGLI, float factor);
  // The volume left in the period IREGLI names (the cap of an irrigation).
  float volumeLeft(int32_t IREGLI) const;
};

}  // namespace zorval
