#pragma once
// The application's style: the platform's own, with the few icons it would look up in every image
// plugin drawn here instead.

// Wraps the application's current style once; later calls change nothing.
void InstallMainStyle();
