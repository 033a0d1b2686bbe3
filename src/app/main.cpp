/*
 * Hands the arguments to RunApp, whose result becomes the exit code.
 */
#include "app/app.h"

int main(int argc, char** argv) { return plumora::RunApp(argc, argv); }
