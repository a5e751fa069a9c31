// bramble: the skinnable media player.
#include "app/bramble_main.h"
#include "app/real_player.h"

int main(int argc, char** argv) { return BrambleMain(argc, argv, MakeRealPlayer); }
