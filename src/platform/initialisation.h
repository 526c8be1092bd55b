#pragma once

// Process start-up: the current directory becomes the program file's folder,
// so that the files the program writes beside itself are found there.
void initialisePlatform();
