#pragma once
// The menus of the climate-file work: the operation on ET0 and precipitation
// files, the change of a climate file, the conversions, the graph of a
// climate file and the way of computing ET0. Each shows itself once and
// returns the code of the line clicked.

#include <cstdint>

#include "common/runtime.h"

namespace zorval {

// "C1) CODIGO DA OPERAÇÃO A REALIZAR": 1 ET0 files, 2 precipitation files,
// 3 conversions, 6 the ET0 computation ("Opção 6"), 0 back ("Opção 7").
void M_ESCOLHE_OPCOES_METEO(Runtime& rt, int32_t& code);
// "K) ALTERAÇÃO DE UM FICHEIRO C/ DADOS METEOROLÓGICOS:": 1, 2, 3, 0.
void M_ESCOLHE_ALTERACOES_METEO(Runtime& rt, int32_t& code);
// "C2) CONVERSÃO DE FICHEIROS ...": 1 columns, 2 daily to monthly or ten-day,
// 3 to columns, 0 back.
void M_ESCOLHE_OPCOES_CONVERSAO(Runtime& rt, int32_t& code);
// "D1) GRÁFICO COM AS VARIÁVEIS METEOROLÓGICAS:": 1 a year and the mean,
// 2 the mean of the series, 0 back.
void M_ESCOLHE_REPRESENTACAO_GRAFICA_METEO(Runtime& rt, int32_t& code);
// "CÁLCULO DA EVAPOTRANSPIRAÇÃO DE REFERÊNCIA:": 1 station of matrix files,
// 2 station of a column file, 3 one day typed in, 0 back.
void M_MENU_CALCULO_MIRTAL(Runtime& rt, int32_t& code);
// The variable of a climate file to convert: 1 ET0, 2 precipitation, 3 any
// other, 0 back. Mode 1 titles it for a column file of daily data, mode 2 for
// a daily file to convert; any other mode leaves the window as it is.
void M_MENU_CONVERT_FILES(Runtime& rt, int32_t& code, int32_t mode);

}  // namespace zorval
