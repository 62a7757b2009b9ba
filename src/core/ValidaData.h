#pragma once

namespace ui {
class MaskEdBox;
}

// Completes and checks the date typed into a "##/##/####" box: a two-digit
// year, a missing year or a missing month and year are filled in; the box
// then shows "dd/mm/yyyy" and true is returned. An invalid date is reported,
// the box left as it is, and false returned (the caller empties the box).
bool ValidaData(ui::MaskEdBox& caixa);
