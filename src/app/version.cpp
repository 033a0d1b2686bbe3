// The app shell's library; the command line and front-end wiring join it.
