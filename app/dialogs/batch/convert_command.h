#pragma once
// "Convert...": the batch convert dialog with the Convert type list, opened
// from the import/export options' naming choices; the conversion runs inside
// the dialog, and after "Convert" its naming mode, name template, counter and
// log switch are kept in the options for the next run.
#include <functional>

class CConvertFileDialog;
class batch_worker_pool;
class wxWindow;

// Runs the dialog (modally unless `run` is given, which tests use) and returns
// whether it ended with "Convert". The run's workers come from `workers` and
// stay there for the next run when it is given.
bool run_convert_command(wxWindow* parent, const std::function<int(CConvertFileDialog&)>& run = {},
                         batch_worker_pool* workers = nullptr);
