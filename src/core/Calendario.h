#pragma once

namespace ui {
class TextBox;
}

// Opens the calendar for a date box. The session's DataSelecionada is emptied
// first, so that a day picked earlier elsewhere is never taken for this one.
// A day picked goes into the box and true is returned; closing the calendar
// without a choice leaves the box as it was and returns false. The day stays
// in the session, as the calendar leaves it: callers that must not leave it
// there empty it themselves.
bool EscolheData(ui::TextBox& caixa);
