# Sourced by every script that runs a program on a private virtual X server: the one
# command line for it, with the one screen they all get.
# shellcheck shell=bash
XVFB_RUN=(xvfb-run -a -s "-screen 0 1280x1024x24")
