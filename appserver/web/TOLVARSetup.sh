#!/bin/sh
# Demo installer of the Tolvar B2B client: the real package is built from this repository
# (scripts/setup.sh); this stands in for the wholesaler's download so the update path can run.
echo "Tolvar B2B kurulumu: bu demo sunucusu gerçek bir kurulum paketi sunmuyor."
exit 0
