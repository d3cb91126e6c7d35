#pragma once
// Puts the direct TeX importer behind the editor's TeX hook (paste reaches
// it there: the engine sits below this layer) and registers the building of
// its parse tables and symbol-name lookup with the first editor's set-up.
// The application calls it once at start-up, before the first editor is made.
void install_importer_hooks();
