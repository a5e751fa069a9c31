// The program's translations for bramble-skin, so that its diagnostics
// and import notes follow the user's locale as the player's texts do.
#pragma once

// Loads the translations beside the tool (a build tree) or where the
// program is installed; needs the Qt core application made.
void LoadToolTranslations();
